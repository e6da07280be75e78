#pragma once

class ConfigFile;

// The "Assets" group of the editor settings: options of the asset import.
class AssetsSection
{
public:
	explicit AssetsSection(ConfigFile *file);

	// Textures are compressed on the GPU when importing; default true.
	bool getGPUCompression() const;
	void setGPUCompression(bool enabled);

private:
	ConfigFile *file_;
};
