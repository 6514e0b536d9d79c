#pragma once
#include "engine/Scene.h"

// Stand-in content until the game's scenes exist: "LoadingScene" fills a bar over about a second,
// then loads "MainScene", which shows the backdrop picture and the title.
void RegisterPlaceholderScenes(engine::SceneManager& scenes);
