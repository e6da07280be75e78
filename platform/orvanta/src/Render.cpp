#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/TextureRegistry.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace Orvanta
{

namespace
{

std::atomic<bool> force_streaming{false};

const char *const SSRTGI_PRESET_NAMES[] = {"low", "medium", "high", "ultra"};
const int NUM_SSRTGI_PRESETS = static_cast<int>(sizeof(SSRTGI_PRESET_NAMES) / sizeof(SSRTGI_PRESET_NAMES[0]));

struct Settings
{
	int shaders_compile_mode = 0;
	float supersampling = 1.0f;
	float distance_scale = 1.0f;
	int ssrtgi_preset = 1;
	bool ssao = true;
	float ssao_intensity = 1.0f;
	float ssr_intensity = 1.0f;
	bool cavity = false;
	float cavity_intensity = 1.0f;
	float cavity_radius = 1.0f;
	float cavity_threshold = 1.0f;
	bool shadows = true;
	float shadow_distance = 100.0f;
	int viewport_mode = 0;
	float exposure_adaptation = 0.5f;
	float white_balance_adaptation_time = 1.0f;
	std::vector<Ptr<Material>> debug_materials;
};

Settings &settings()
{
	static Settings s;
	return s;
}

// A value that is no number would poison every render that reads it: the setting keeps its value.
void setFinite(float &setting, float value)
{
	if (std::isfinite(value))
		setting = value;
}

} // namespace

int Render::getAPI()
{
	return API_SOFTWARE;
}

int Render::getNumCompiledShaders()
{
	return Materials::getNumPreparing();
}

bool Render::isForceStreaming()
{
	return force_streaming.load();
}

void Render::setForceStreaming(bool enabled)
{
	force_streaming.store(enabled);
}

void Render::memoryClear()
{
	TextureRegistry::clearVideoMemory();
}

int Render::getShadersCompileMode()
{
	return settings().shaders_compile_mode;
}

void Render::setShadersCompileMode(int mode)
{
	settings().shaders_compile_mode = mode;
}

float Render::getSupersampling()
{
	return settings().supersampling;
}

void Render::setSupersampling(float supersampling)
{
	setFinite(settings().supersampling, supersampling);
}

float Render::getDistanceScale()
{
	return settings().distance_scale;
}

void Render::setDistanceScale(float scale)
{
	setFinite(settings().distance_scale, scale);
}

int Render::getSSRTGIPreset()
{
	return settings().ssrtgi_preset;
}

void Render::setSSRTGIPreset(int preset)
{
	settings().ssrtgi_preset = std::max(0, std::min(preset, NUM_SSRTGI_PRESETS - 1));
}

int Render::getNumSSRTGIPresetNames()
{
	return NUM_SSRTGI_PRESETS;
}

const char *Render::getSSRTGIPresetName(int preset)
{
	return preset >= 0 && preset < NUM_SSRTGI_PRESETS ? SSRTGI_PRESET_NAMES[preset] : "";
}

bool Render::isSSAO()
{
	return settings().ssao;
}

void Render::setSSAO(bool enabled)
{
	settings().ssao = enabled;
}

float Render::getSSAOIntensity()
{
	return settings().ssao_intensity;
}

void Render::setSSAOIntensity(float intensity)
{
	setFinite(settings().ssao_intensity, intensity);
}

float Render::getSSRIntensity()
{
	return settings().ssr_intensity;
}

void Render::setSSRIntensity(float intensity)
{
	setFinite(settings().ssr_intensity, intensity);
}

bool Render::isCavity()
{
	return settings().cavity;
}

void Render::setCavity(bool enabled)
{
	settings().cavity = enabled;
}

float Render::getCavityIntensity()
{
	return settings().cavity_intensity;
}

void Render::setCavityIntensity(float intensity)
{
	setFinite(settings().cavity_intensity, intensity);
}

float Render::getCavityRadius()
{
	return settings().cavity_radius;
}

void Render::setCavityRadius(float radius)
{
	setFinite(settings().cavity_radius, radius);
}

float Render::getCavityThreshold()
{
	return settings().cavity_threshold;
}

void Render::setCavityThreshold(float threshold)
{
	setFinite(settings().cavity_threshold, threshold);
}

bool Render::isShadows()
{
	return settings().shadows;
}

void Render::setShadows(bool enabled)
{
	settings().shadows = enabled;
}

float Render::getShadowDistance()
{
	return settings().shadow_distance;
}

void Render::setShadowDistance(float distance)
{
	setFinite(settings().shadow_distance, distance);
}

int Render::getViewportMode()
{
	return settings().viewport_mode;
}

void Render::setViewportMode(int mode)
{
	settings().viewport_mode = mode;
}

float Render::getExposureAdaptation()
{
	return settings().exposure_adaptation;
}

void Render::setExposureAdaptation(float adaptation)
{
	setFinite(settings().exposure_adaptation, adaptation);
}

float Render::getWhiteBalanceAdaptationTime()
{
	return settings().white_balance_adaptation_time;
}

void Render::setWhiteBalanceAdaptationTime(float time)
{
	setFinite(settings().white_balance_adaptation_time, time);
}

void Render::clearDebugMaterials()
{
	settings().debug_materials.clear();
}

void Render::addDebugMaterial(const Ptr<Material> &material)
{
	if (material)
		settings().debug_materials.push_back(material);
}

int Render::getNumDebugMaterials()
{
	return static_cast<int>(settings().debug_materials.size());
}

Ptr<Material> Render::getDebugMaterial(int index)
{
	const std::vector<Ptr<Material>> &list = settings().debug_materials;
	return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

void Render::resetSettings()
{
	settings() = Settings();
}

bool Render::isFlipped()
{
	return false;
}

} // namespace Orvanta
