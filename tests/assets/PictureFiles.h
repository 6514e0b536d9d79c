#pragma once
#include <filesystem>

// Picture files written by the tests, each a grey gradient, one row at a time so that a huge
// one costs the test no memory.
void WritePng(const std::filesystem::path& file, int width, int height);
void WriteJpeg(const std::filesystem::path& file, int width, int height);
