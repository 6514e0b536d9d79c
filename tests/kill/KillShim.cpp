// Preloaded into the program by the kill tests: kills the process with signal 9 just before one
// chosen write to the preference store. The write is chosen by a key (and, with "key=value", its
// text) written for the n-th time, then counted on by a number of writes:
//   SOLITAIRE_KILL_ARM="Stats="  SOLITAIRE_KILL_OCCURRENCE=1  SOLITAIRE_KILL_AFTER=3
// kills before the third write after the first write of an empty "Stats".
#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Trigger {
    std::string key;
    std::string value;
    bool matchValue = false;
    int occurrence = 1;
    int after = 0;
    bool enabled = false;
};

Trigger ReadTrigger() {
    Trigger t;
    const char* arm = std::getenv("SOLITAIRE_KILL_ARM");
    if (!arm || !*arm) return t;
    std::string text = arm;
    if (auto eq = text.find('='); eq != std::string::npos) {
        t.key = text.substr(0, eq);
        t.value = text.substr(eq + 1);
        t.matchValue = true;
    } else {
        t.key = text;
    }
    if (const char* n = std::getenv("SOLITAIRE_KILL_OCCURRENCE")) t.occurrence = std::atoi(n);
    if (const char* k = std::getenv("SOLITAIRE_KILL_AFTER")) t.after = std::atoi(k);
    t.enabled = true;
    return t;
}

const Trigger trigger = ReadTrigger();
std::string boundKey, boundValue;
int seen = 0;
int armedWrites = -1;  // writes since the trigger's write; -1 until then

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool IsWrite(sqlite3_stmt* stmt) {
    const char* sql = sqlite3_sql(stmt);
    return sql && std::strncmp(sql, "INSERT", 6) == 0;
}

}  // namespace

extern "C" int sqlite3_bind_text(sqlite3_stmt* stmt, int index, const char* text, int bytes,
                                 void (*destroy)(void*)) {
    static auto real =
        Real<int (*)(sqlite3_stmt*, int, const char*, int, void (*)(void*))>("sqlite3_bind_text");
    if (trigger.enabled && IsWrite(stmt) && text) {
        std::string value = bytes < 0 ? std::string(text) : std::string(text, size_t(bytes));
        if (index == 1) {
            boundKey = std::move(value);
            boundValue.clear();
        } else {
            boundValue = std::move(value);
        }
    }
    return real(stmt, index, text, bytes, destroy);
}

extern "C" int sqlite3_step(sqlite3_stmt* stmt) {
    static auto real = Real<int (*)(sqlite3_stmt*)>("sqlite3_step");
    if (trigger.enabled && IsWrite(stmt)) {
        if (armedWrites < 0 && boundKey == trigger.key &&
            (!trigger.matchValue || boundValue == trigger.value) && ++seen == trigger.occurrence)
            armedWrites = 0;
        if (armedWrites >= 0 && armedWrites++ == trigger.after) raise(SIGKILL);
    }
    boundValue.clear();
    return real(stmt);
}
