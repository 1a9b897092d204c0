// Level texts: the level-file reader (a one-pass reader with the document reader behind it), the same text as the
// level snapshot inside a save (the document reader alone), then the level repair and the level build of a
// headless level scene. An input of even length is laid out as the level file; one of odd length as the saved
// snapshot of the level, which the grid manager repairs before it builds it.

#include "fuzz/FuzzSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"

#include <memory>
#include <optional>

namespace
{
using Velmora::LevelGridData;
using Velmora::SaveDataSerializer;
using Status = SaveDataSerializer::ReadStatus;

constexpr int Level = 1;
constexpr int BlockRings = 2;
// Grids above this many cells are read and repaired but not built: the build makes an object per cell, and
// huge grids would only slow the run down without reaching other code. The shipped levels have 1849 cells.
constexpr long long MaxBuiltCells = 2048;

const fuzzing::ScratchDirectory& Assets()
{
    static const fuzzing::ScratchDirectory assets("level");
    return assets;
}

// The level scene with bare templates: every cell, rail, house and block as the game makes them, without art.
void BuildLevelScene(engine::World& world)
{
    auto* grid = world.CreateGameObject("GridManager")->AddComponent<Velmora::GridManager>();
    engine::GameObject* cells = world.CreateGameObject("Cells");
    grid->_gridsParent = &cells->GetTransform();
    grid->_baseGridTemplate = {"Cell", [](engine::GameObject& root) {
                                   engine::GameObject* model = root.GetWorld().CreateGameObject("InnerGround");
                                   model->GetTransform().SetParent(&root.GetTransform(), false);
                                   model->SetActive(false);
                                   auto* cell = root.AddComponent<Velmora::BaseGrid>();
                                   cell->SetModel(&model->GetTransform());
                                   return cell;
                               }};
    grid->_railTemplate = {"Rail", [](engine::GameObject& root) {
                               root.SetTag("Rail");
                               engine::GameObject* holder = root.GetWorld().CreateGameObject("Pieces");
                               holder->GetTransform().SetParent(&root.GetTransform(), false);
                               auto* rail = root.AddComponent<Velmora::RailEntity>();
                               rail->SetDroppedResourcesParent(&holder->GetTransform());
                               rail->SetModel(&root.GetTransform());
                               return rail;
                           }};
    grid->SellHouseTemplate = {"SellHouse", [](engine::GameObject& root) {
                                   auto* house = root.AddComponent<Velmora::SellHouse>();
                                   house->SetModel(&root.GetTransform());
                                   return house;
                               }};
    grid->UpgradeHouseTemplate = {"UpgradeHouse", [](engine::GameObject& root) {
                                      auto* house = root.AddComponent<Velmora::UpgradeHouse>();
                                      house->SetModel(&root.GetTransform());
                                      return house;
                                  }};
    for (int ring = 0; ring < BlockRings; ++ring)
    {
        const std::string id = "ore_" + std::to_string(ring);
        grid->_resourceTemplates.push_back(
            {engine::Template<Velmora::ResourceEntity>("Block_" + std::to_string(ring),
                                                       [id](engine::GameObject& root) {
                                                           auto* block = root.AddComponent<Velmora::ResourceEntity>();
                                                           block->_resourceTypeId = id;
                                                           block->SetModel(&root.GetTransform());
                                                           return block;
                                                       }),
             id});
    }
}

// The level file's reader and the snapshot's reader must read the same text alike.
void CheckReadersAgree(std::string_view text, const SaveDataSerializer::ReadResult<LevelGridData>& level)
{
    const engine::Json document = engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded())
    {
        fuzzing::Check(level.status == Status::Invalid, "text that is not JSON is no level");
        return;
    }
    // A byte order mark may open a document, not a member inside one.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view value = text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
    const auto save = SaveDataSerializer::ReadSave("{\"current_level_data\":" + std::string(value) + "}");
    if (save.status != Status::Record)
    {
        fuzzing::Check(level.status == Status::Invalid, "a snapshot the save refuses is no level file either");
    }
    else if (save.record->CurrentLevelData == nullptr)
    {
        fuzzing::Check(level.status == Status::Null, "an absent snapshot is a null level");
    }
    else
    {
        fuzzing::Check(level.status == Status::Record && *level.record == *save.record->CurrentLevelData,
                       "the snapshot reads as the level file does");
    }
}

void Build(const LevelGridData& level, bool asSnapshot, std::string_view text)
{
    engine::WorldSettings settings;
    settings.assetsRoot = Assets().Path();
    engine::World world(settings);
    if (asSnapshot)
    {
        auto* save = world.CreateGameObject("SaveDataManager")->AddComponent<Velmora::SaveDataManager>();
        (void)save->CurrentGold();
        auto snapshot = std::make_shared<LevelGridData>(level);
        snapshot->LevelId = Level;
        save->SaveLevelState(std::move(snapshot));
    }
    else
    {
        fuzzing::WriteFile(Assets().Path() / "LevelData" / "Level_1.json", text);
    }
    world.RegisterScene(Level, "Level", &BuildLevelScene);
    world.LoadScene(Level);
    for (int frame = 0; frame < 3; ++frame)
    {
        world.Frame(16'667);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::QuietLog();
    std::filesystem::create_directories(Assets().Path() / "LevelData");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzing::Text(data, size);
    const auto file = SaveDataSerializer::ReadLevel(text, engine::JsonNaming::MemberNames);
    fuzzing::Check(file.record.has_value() == (file.status == Status::Record),
                   "a level comes exactly with the status Record");
    CheckReadersAgree(text, SaveDataSerializer::ReadLevel(text, engine::JsonNaming::SnakeCase));
    if (!file.record)
    {
        return 0;
    }
    const LevelGridData& level = *file.record;
    const bool asSnapshot = size % 2 == 1;
    if (asSnapshot &&
        (level.Width <= 0 || level.Height <= 0 || level.Width > Velmora::SaveDataManager::MaxSnapshotSize ||
         level.Height > Velmora::SaveDataManager::MaxSnapshotSize))
    {
        // The save manager drops such a snapshot on reading; the grid manager never sees it.
        return 0;
    }
    if (static_cast<long long>(level.Width) * level.Height > MaxBuiltCells)
    {
        return 0;
    }
    Build(level, asSnapshot, text);
    return 0;
}
