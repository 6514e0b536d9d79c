#pragma once
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/Scene.h"

// Registers the game's scenes, "LoadingScene" and "MainScene", and the component types their
// templates name. A scene whose templates cannot be built ends the program with a log line
// rather than leaving an empty window.
void RegisterGameScenes(engine::SceneManager& scenes);
// Opens the screen of that class name (UIControl::OpenScreen) once the first deal lies on the
// table; an unknown name is logged.
void OpenScreenOnFirstDeal(const std::string& name);
// Registers every component type of the game's templates (part of RegisterGameScenes).
void RegisterGameComponents();
// Checks every template on an engine of its own over the given platform, before the game's
// engine exists, and logs each fault. Returns the faults of the templates the game cannot run
// without (the scenes, the cards and piles, and every screen the controllers bind when the main
// scene starts); empty when the game can start.
std::vector<std::string> CheckRequiredTemplates(engine::Platform& platform, const std::string& assetsPath);
