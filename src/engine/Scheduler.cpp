/*
 * Forwards to the engine's RoutineRunner with a null owner, so stopping the routines of a
 * behaviour leaves these running until they finish or are stopped otherwise.
 */
#include "engine/Scheduler.h"

#include "engine/Engine.h"

namespace engine {

RoutineId Scheduler::Start(Routine routine, const std::string& tag) {
    return Engine::Get().routines().Start(std::move(routine), nullptr, tag);
}

void Scheduler::Cancel(const std::string& tag) {
    Engine::Get().routines().StopTagged(tag);
}
void Scheduler::Cancel(RoutineId id) {
    Engine::Get().routines().Stop(id);
}
bool Scheduler::IsRunning(const std::string& tag) {
    return Engine::Get().routines().IsTagRunning(tag);
}

}  // namespace engine
