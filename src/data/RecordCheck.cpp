/*
 * Logs one error line naming the record's key and its repaired values, joined by commas; nothing
 * is logged when none was repaired.
 */
#include "data/RecordCheck.h"

#include "engine/Debug.h"

bool RecordCheck::Report(const std::string& key) const {
    if (repaired_.empty()) return false;
    std::string names;
    for (const std::string& name : repaired_) names += (names.empty() ? "" : ", ") + name;
    engine::Debug::LogError("Record '" + key + "' holds values out of range (" + names +
                            "); they are reset within range");
    return true;
}
