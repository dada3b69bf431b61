#pragma once
#include <string>
#include <vector>

// Faults of the packaged content found while the game starts (a table that cannot be read, a
// record that does not parse, a broken board layer). Start-up stops on them with a clear message.
class InstallFault {
public:
    struct Entry {
        std::string table;   // the table or resource
        std::string record;  // which record, empty when the whole table is at fault
        std::string message;
    };

    static void Add(std::string table, std::string record, std::string message);
    // A flaw that start-up works around (a repeated id: the first record is kept); logged and
    // kept here for the content checks, but the game goes on.
    static void Note(std::string table, std::string record, std::string message);
    static const std::vector<Entry>& Notes();
    static const std::vector<Entry>& List();
    static bool Any();
    static void Clear();
    // One line per fault: "Config/Cof_Level, record #3 (id=12): attribute boss_id is missing".
    static std::string Describe(const Entry& e);
    // The whole message shown to the player and written to the log even with logging off.
    static std::string Summary();
    static void Report();
};
