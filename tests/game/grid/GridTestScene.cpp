/*
 * Builds the level scene that the grid and train tests run in. The templates hold builder
 * functions that run when a cell or occupant is made, and Load registers a scene callback that
 * hands them to a new GridManager and, if asked for, wires up a train. A level file has to be
 * written before Load, because the first frame already builds from it. LoadRingLevel joins these
 * steps for the usual square track.
 */
#include "tests/game/grid/GridTestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceWagon.h"

namespace testing_support
{
using namespace Velmora;

namespace
{
// The cell's model is the child object, not the root. It starts inactive while the cell and its
// collider stay active.
engine::Template<BaseGrid> CellTemplate()
{
    return {"Cell", [](engine::GameObject& root) {
                auto* collider = root.AddComponent<engine::BoxCollider>();
                collider->size = {1.0f, 0.2f, 1.0f};
                engine::GameObject* model = root.GetWorld().CreateGameObject("InnerGround");
                model->GetTransform().SetParent(&root.GetTransform(), false);
                model->SetActive(false);
                auto* cell = root.AddComponent<BaseGrid>();
                cell->SetModel(&model->GetTransform());
                return cell;
            }};
}

// The rail is its own model, and a separate child serves as parent for dropped resources. Its
// collider is a trigger, so it reports contact without blocking movement.
engine::Template<RailEntity> RailTemplate()
{
    return {"Rail", [](engine::GameObject& root) {
                root.SetTag("Rail");
                auto* trigger = root.AddComponent<engine::BoxCollider>();
                trigger->isTrigger = true;
                trigger->size = {0.6f, 0.6f, 0.6f};
                engine::GameObject* holder = root.GetWorld().CreateGameObject("Pieces");
                holder->GetTransform().SetParent(&root.GetTransform(), false);
                auto* rail = root.AddComponent<RailEntity>();
                rail->SetDroppedResourcesParent(&holder->GetTransform());
                rail->SetModel(&root.GetTransform());
                return rail;
            }};
}

// For occupants that need no collider, tag or child object: the root itself serves as the model.
template <class T> engine::Template<T> SimpleTemplate(const char* name)
{
    return {name, [](engine::GameObject& root) {
                auto* occupant = root.AddComponent<T>();
                occupant->SetModel(&root.GetTransform());
                return occupant;
            }};
}

// The id is captured by value because the builder runs long after this function has returned. The
// same text goes into the block and the template entry, so records naming ore_0 find the block for
// ring 0.
ResourceTemplate BlockTemplate(int ring)
{
    const std::string id = "ore_" + std::to_string(ring);
    return {engine::Template<ResourceEntity>("Block_" + std::to_string(ring),
                                             [id](engine::GameObject& root) {
                                                 auto* block = root.AddComponent<ResourceEntity>();
                                                 block->_resourceTypeId = id;
                                                 block->SetModel(&root.GetTransform());
                                                 return block;
                                             }),
            id};
}
} // namespace

GridTestScene::GridTestScene(int templateCount, bool withTrain)
    : _assetsRoot(MakeTemporaryAssetsRoot("grid")), _templateCount(templateCount), _withTrain(withTrain)
{
    // The assets root already exists at this point, since the initializer list made it, and the
    // world is created with its path.
    TestWorldOptions options;
    options.assetsRoot = _assetsRoot;
    _world = std::make_unique<TestWorld>(options);
}

GridTestScene::~GridTestScene()
{
    // The world goes first, so that nothing in it still uses the directory when that is deleted.
    // The error code overload keeps a failed delete from throwing out of the destructor.
    _world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_assetsRoot, ignored);
}

void GridTestScene::Load(int levelId)
{
    (*_world)->RegisterScene(levelId, "Level", [this](engine::World& world) {
        // This callback runs again when a test loads the registered scene a second time, so it
        // must build everything anew and keep nothing from the run before.
        world.CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
        engine::GameObject* gridObject = world.CreateGameObject("GridManager");
        auto* grid = gridObject->AddComponent<GridManager>();
        engine::GameObject* cells = world.CreateGameObject("Cells");
        // The parent and templates are set here, before the first frame, because the level build
        // uses them.
        grid->_gridsParent = &cells->GetTransform();
        grid->_baseGridTemplate = CellTemplate();
        grid->_railTemplate = RailTemplate();
        grid->SellHouseTemplate = SimpleTemplate<SellHouse>("SellHouse");
        grid->UpgradeHouseTemplate = SimpleTemplate<UpgradeHouse>("UpgradeHouse");
        // Templates are added in ring order, so the index in the list equals the ring: entry 1 is
        // ore_1.
        for (int r = 0; r < _templateCount; ++r)
        {
            grid->_resourceTemplates.push_back(BlockTemplate(r));
        }
        // Without a train the four refs assigned at the end of the callback are not touched.
        if (!_withTrain)
        {
            return;
        }
        engine::GameObject* locomotive = world.CreateGameObject("Locomotive");
        locomotive->SetTag("Locomotive");
        auto* trigger = locomotive->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {0.5f, 0.5f, 0.8f};
        locomotive->AddComponent<engine::Rigidbody>();
        auto* movement = locomotive->AddComponent<TrainGridMovement>();
        movement->_modelTransform = &locomotive->GetTransform();
        auto* train = locomotive->AddComponent<TrainController>();
        engine::GameObject* chain = world.CreateGameObject("Wagons");
        auto* wagons = chain->AddComponent<WagonManager>();
        wagons->_locomotive = &locomotive->GetTransform();
        engine::GameObject* resource = world.CreateGameObject("ResourceWagon");
        auto* resourceWagon = resource->AddComponent<Velmora::ResourceWagon>();
        engine::GameObject* gold = world.CreateGameObject("GoldWagon");
        auto* goldWagon = gold->AddComponent<GoldWagon>();
        // The parts refer to one another, so they are joined only after the locomotive, chain and
        // both wagons exist.
        train->_gridMovement = movement;
        train->_wagonManager = wagons;
        train->_resourceWagon = resourceWagon;
        train->_goldWagon = goldWagon;
        train->_model = &locomotive->GetTransform();
        // Kept for the accessors and replaced on every load with a train, so tests should ask
        // again after a reload.
        _train = train;
        _movement = movement;
        _wagons = wagons;
        _resourceWagon = &resource->GetTransform();
    });
    (*_world)->LoadScene(levelId);
    // Runs the first frame, in which the cells and occupants are made.
    _world->Step(1);
}
void GridTestScene::LoadRingLevel(int size, int railRing, int frames)
{
    WriteLevel(MakeRingLevel(1, size, railRing));
    Load(1);
    // Load has already run one frame: with frames = 3, two more follow. The value must be at least
    // 1.
    _world->Step(frames - 1);
}
} // namespace testing_support
