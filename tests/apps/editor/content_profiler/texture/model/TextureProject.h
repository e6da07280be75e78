#pragma once

#include "TestProject.h"

#include "content_profiler/texture/model/TextureList.h"

#include <zedaraveri/as/AssetManager.h>

#include <Orvanta/OGUID.h>

#include <QString>

#include <memory>

// A data folder with a few textures (one of them core, one with a non-ASCII name, one with ":" in
// its name) mounted as the engine's file system, an asset manager over it, and an empty list.
class TextureProject
{
public:
	TextureProject();
	~TextureProject();

	bool ready() const { return assets != nullptr; }
	Orvanta::OGUID guid(const QString &relative) const;

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<tprof::TextureList> list;
};
