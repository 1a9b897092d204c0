// The save record reader on plain JSON text. What it accepts must write back to a text that reads as the same
// record: writing, reading and writing again gives the same text.

#include "fuzz/FuzzSupport.h"

#include "game/save_system/SaveDataSerializer.h"

using Velmora::SaveDataSerializer;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = SaveDataSerializer::ReadSave(fuzzing::Text(data, size));
    fuzzing::Check(read.record.has_value() == (read.status == SaveDataSerializer::ReadStatus::Record),
                   "a record comes exactly with the status Record");
    if (!read.record)
    {
        return 0;
    }
    const std::string written = SaveDataSerializer::WriteSave(*read.record);
    const auto again = SaveDataSerializer::ReadSave(written);
    fuzzing::Check(again.status == SaveDataSerializer::ReadStatus::Record, "a written save reads back");
    fuzzing::Check(SaveDataSerializer::WriteSave(*again.record) == written, "a save read back writes the same text");
    return 0;
}
