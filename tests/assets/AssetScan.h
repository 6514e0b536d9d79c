#pragma once
#include <set>
#include <string>

// The resource names that the game's code and templates look up.
struct AssetNames {
    std::set<std::string> sprites;       // bare names, looked up in the sprite cache
    std::set<std::string> spritePaths;   // resource paths ("UI/Common/panel")
    std::set<std::string> textures;      // bare names, looked up in the texture pool
    std::set<std::string> texturePaths;  // resource paths ("Textures/UI/BG/BG01")
    std::set<std::string> localizationKeys;
    std::set<std::string> unknownFormats;  // card sprite formats the scan cannot expand
};

// String literals of every .cpp and .h below sourceDir: the names passed to the sprite, texture
// and localization look-ups, the card sprite formats expanded over their arguments, and the
// built-in backdrops when the backdrop folder is named.
void ScanSources(const std::string& sourceDir, AssetNames& names);

// Every template below prefabsDir: "sprite", "...Sprite" and "texture" properties, and the keys
// of LocalizedText components.
void ScanTemplates(const std::string& prefabsDir, AssetNames& names);
