#pragma once
#include <string>

#include "engine/Routine.h"

namespace engine {

// Routines that belong to no object, optionally tagged so they can be cancelled by tag.
class Scheduler {
  public:
    static RoutineId Start(Routine routine, const std::string& tag = {});
    static void Cancel(const std::string& tag);
    static void Cancel(RoutineId id);
    static bool IsRunning(const std::string& tag);
};

}  // namespace engine
