#pragma once
#include "engine/Scene.h"

// Registers the game's scenes, "LoadingScene" and "MainScene", and the component types their
// templates name.
void RegisterGameScenes(engine::SceneManager& scenes);
// Registers every component type of the game's templates (part of RegisterGameScenes).
void RegisterGameComponents();
