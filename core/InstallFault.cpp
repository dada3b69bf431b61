/*
 * Collects content faults in two process-wide lists. Add fills the one that Any, List, Summary and
 * Report read; Note logs its entry at once and puts it in the other, read through Notes. A note
 * therefore never makes Any true. Clear empties both.
 */
#include "core/InstallFault.h"

#include "engine/log/Log.h"

namespace {
// The list is built on the first call, so adding a fault does not depend on the order in which
// static objects are initialised.
std::vector<InstallFault::Entry>& Entries() {
    static std::vector<InstallFault::Entry> entries;
    return entries;
}
std::vector<InstallFault::Entry>& NoteEntries() {
    static std::vector<InstallFault::Entry> entries;
    return entries;
}
}  // namespace

void InstallFault::Note(std::string table, std::string record, std::string message) {
    Entry e{std::move(table), std::move(record), std::move(message)};
    // Logged before the move below, which takes the entry's strings away.
    Log::Error(Describe(e));
    NoteEntries().push_back(std::move(e));
}

const std::vector<InstallFault::Entry>& InstallFault::Notes() { return NoteEntries(); }

void InstallFault::Add(std::string table, std::string record, std::string message) {
    Entries().push_back({std::move(table), std::move(record), std::move(message)});
}

const std::vector<InstallFault::Entry>& InstallFault::List() { return Entries(); }
bool InstallFault::Any() { return !Entries().empty(); }

void InstallFault::Clear() {
    Entries().clear();
    NoteEntries().clear();
}

std::string InstallFault::Describe(const Entry& e) {
    std::string line = e.table;
    if (!e.record.empty()) line += ", record " + e.record;
    return line + ": " + e.message;
}

std::string InstallFault::Summary() {
    std::string text = "The game's data is damaged; please reinstall the game.";
    for (const Entry& e : Entries()) text += "\n" + Describe(e);
    return text;
}

void InstallFault::Report() {
    Log::Fatal("start-up stopped: the packaged content is faulty");
    for (const Entry& e : Entries()) Log::Fatal(Describe(e));
}
