#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Reads the source tree's includes and CMake links and reports every one that breaks the layering:
// platform/ never reaches internal/ or apps/, internal/ never reaches apps/, the engine
// (platform/orvanta) reaches nothing but itself and never Qt, and no `model/` folder reaches a
// widget. Each violation is one line naming the file, the line and what it reaches.
struct LayeringReport
{
	std::string error; // set when the tree could not be read; nothing else is valid then
	int filesScanned = 0;
	std::vector<std::string> violations;
};

// qtIncludeRoot is the folder holding Qt's module folders (QtCore/, QtWidgets/, ...).
LayeringReport check_layering(const std::filesystem::path &sourceRoot, const std::filesystem::path &qtIncludeRoot);
