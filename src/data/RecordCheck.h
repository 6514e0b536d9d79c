#pragma once
#include <algorithm>
#include <climits>
#include <concepts>
#include <string>
#include <vector>

// Brings the values of a record read from storage within their ranges. A record type with ranges
// declares `void CheckRange(RecordCheck&)`; the check notes each value it had to change, so that
// the reader logs one line per repaired record (GameSaveData::Load also stores it repaired).
class RecordCheck {
  public:
    // The value within [low, high]; outside, the nearer end.
    template <class T>
    void Clamp(const char* name, T& value, T low, T high) {
        const T within = std::clamp(value, low, std::max(low, high));
        if (within != value) Repair(name, value, within);
    }
    // Counts, times and scores: not negative.
    void NotNegative(const char* name, int& value) { Clamp(name, value, 0, INT_MAX); }
    // The value when it holds, else the fallback.
    template <class T>
    void Require(const char* name, bool holds, T& value, const T& fallback) {
        if (!holds) Repair(name, value, fallback);
    }

    // Logs one line naming the record's key and the repaired values, if any; true when there were.
    bool Report(const std::string& key) const;

  private:
    template <class T>
    void Repair(const char* name, T& value, const T& fallback) {
        value = fallback;
        if (std::find(repaired_.begin(), repaired_.end(), name) == repaired_.end()) repaired_.push_back(name);
    }

    std::vector<std::string> repaired_;  // each name once, however many list items it was repaired in
};

template <class T>
concept RangeChecked = requires(T& record, RecordCheck& check) {
    record.CheckRange(check);
};
template <class T>
concept RangeCheckedList =
    std::same_as<T, std::vector<typename T::value_type>> && RangeChecked<typename T::value_type>;

// Brings a record (or a list of records) read from storage under key within its ranges; true when
// it was repaired (logged).
template <class T>
requires RangeChecked<T> || RangeCheckedList<T>
bool CheckRecord(const std::string& key, T& record) {
    RecordCheck check;
    if constexpr (RangeChecked<T>)
        record.CheckRange(check);
    else
        for (auto& item : record) item.CheckRange(check);
    return check.Report(key);
}
