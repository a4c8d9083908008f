/*
 * Turns one save file into a player and an outcome that says how far the reading got. The file
 * status is mapped first, and only text that was really read goes on to SaveManager::ReadPlayer,
 * whose list of repaired fields then tells a repaired load from a clean one.
 */
#include "core/save/SaveFileRead.h"

#include "core/Player.h"
#include "core/SaveManager.h"
#include "engine/FileReading.h"

namespace save {

SaveRead ReadSave(const std::filesystem::path& file) {
    using Outcome = SaveRead::Outcome;
    SaveRead read;
    engine::FileText text = engine::ReadRegularFile(file);
    switch (text.status) {
        case engine::FileReadStatus::Read:
            break;
        case engine::FileReadStatus::Missing:
            // The outcome is still its default, Missing, and the error stays empty.
            return read;
        case engine::FileReadStatus::Refused:
            read.outcome = Outcome::Unreadable;
            read.error = text.error;
            return read;
        case engine::FileReadStatus::CannotOpen:
        case engine::FileReadStatus::NotRegularFile:
        case engine::FileReadStatus::ReadFailed:
            read.outcome = Outcome::CannotOpen;
            read.error = text.error;
            return read;
    }
    read.player = SaveManager::ReadPlayer(text.text, read.error, &read.repairedFields);
    if (!read.player) {
        read.outcome = Outcome::Unreadable;
        read.error = file.filename().string() + ": " + read.error;
    } else {
        read.outcome = read.repairedFields.empty() ? Outcome::Clean : Outcome::Repaired;
    }
    return read;
}

}  // namespace save
