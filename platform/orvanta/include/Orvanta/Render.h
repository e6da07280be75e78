#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>

#include <functional>

namespace Orvanta
{

class Material;

class Render
{
public:
	enum API
	{
		API_NULL = 0,
		API_DX11 = 1,
		API_DX12 = 2,
		API_VULKAN = 3,
		API_SOFTWARE = 4, // the engine's own CPU renderer
	};
	static int getAPI();
	// The CPU renderer's "shaders" are its materials' prepared shading states: the number being
	// prepared now (see Materials::getNumPreparing).
	static int getNumCompiledShaders();

	// Force streaming: textures load at once instead of streaming in over frames. The CPU renderer
	// always loads at once, so this is a stored flag that tools set and restore.
	static bool isForceStreaming();
	static void setForceStreaming(bool enabled);
	// Drops the render copies of textures from video memory; the frames after it bring back what
	// they draw.
	static void memoryClear();

	// Render settings the tools save, change around their renders and restore. The CPU renderer keeps
	// them as values; none changes its pictures unless said so.
	static int getShadersCompileMode();
	static void setShadersCompileMode(int mode);
	static float getSupersampling();
	static void setSupersampling(float supersampling);
	static float getDistanceScale();
	static void setDistanceScale(float scale);
	// Screen-space GI presets, by index into their names ("low", "medium", "high", "ultra").
	static int getSSRTGIPreset();
	static void setSSRTGIPreset(int preset);
	static int getNumSSRTGIPresetNames();
	static const char *getSSRTGIPresetName(int preset);
	// SSAO: the Viewport fills GBuffer::ssao whatever the switch; the intensity scales it.
	static bool isSSAO();
	static void setSSAO(bool enabled);
	static float getSSAOIntensity();
	static void setSSAOIntensity(float intensity);
	static float getSSRIntensity();
	static void setSSRIntensity(float intensity);
	static bool isCavity();
	static void setCavity(bool enabled);
	static float getCavityIntensity();
	static void setCavityIntensity(float intensity);
	static float getCavityRadius();
	static void setCavityRadius(float radius);
	static float getCavityThreshold();
	static void setCavityThreshold(float threshold);
	static bool isShadows();
	static void setShadows(bool enabled);
	static float getShadowDistance();
	static void setShadowDistance(float distance);
	// Debug materials drawn over every render instead of the surfaces' own (by name, see
	// Materials::findManualMaterial); the CPU renderer knows "Orvanta::debug_lights", which leaves
	// the lit colour plane lit by the lights alone, without the environment.
	static void clearDebugMaterials();
	static void addDebugMaterial(const Ptr<Material> &material);
	static int getNumDebugMaterials();
	static Ptr<Material> getDebugMaterial(int index);
	// The rendering mode of the main viewport the tools render like: 0, the default (settable for tests).
	static int getViewportMode();
	static void setViewportMode(int mode);
	// How fast the exposure and the white balance follow the picture (the tools set them to 0 around
	// frame-by-frame renders, where adaptation would differ between frames).
	static float getExposureAdaptation();
	static void setExposureAdaptation(float adaptation);
	static float getWhiteBalanceAdaptationTime();
	static void setWhiteBalanceAdaptationTime(float time);
	// Back to the defaults (tests).
	static void resetSettings();

	// Whether a texture read back comes with row 0 at the top: never here. A transfer gives row 0 as
	// the bottom row, as a GPU does.
	static bool isFlipped();
	using TransferCallback = std::function<void(const Ptr<Image> &image)>;
	// Reads a texture (level 0 of its latest mip chain: the smallest level, when it has mips, is not
	// what is read; level 0 is) into a new image in the texture's image format, bottom row first, and
	// calls back before it returns. A null or empty texture calls back with an empty image.
	static void transferTextureToImage(const TransferCallback &callback, const Ptr<Texture> &texture);
	// The same, copied now and delivered at the start of the next engine iteration (Engine::iterate).
	static void asyncTransferTextureToImage(const TransferCallback &callback, const Ptr<Texture> &texture);
	// Delivers the pending asynchronous transfers; run by the engine at the start of every iteration.
	static void deliverTransfers();
	// Forgets the pending transfers undelivered; the engine's shutdown does, so that no caller of a
	// finished run is called back in the next one.
	static void dropTransfers();
	static int getNumPendingTransfers();
};

} // namespace Orvanta
