#pragma once

#include <Orvanta/Event.h>
#include <Orvanta/Material.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <cstdint>

namespace Orvanta
{

// The engine's materials, each prepared once on one worker thread (Material::prepare) when it is
// loaded or reloaded. Results are handed over, and events run, in update() on the GUI thread at the
// end of each engine frame, so every preparation is seen by at least one frame of the editor.
//
// With precompilation of all shaders on, every material file of the project (every registered GUID
// with the extension "mat", looked for again whenever the number of GUIDs changes) is prepared,
// with the events begin, one per prepared material with the number still to come, and end.
// GUI thread only, but for the worker.
class Materials
{
public:
	static bool isPrecompileAllShaders();
	// Turning it off drops the materials queued only for it and ends the run.
	static void setPrecompileAllShaders(bool enabled);

	// A material is one whichever way its file is named (virtual path, GUID path).
	// The material of that path, made and queued for preparation the first time; null for "". One
	// prepared only by the precompilation of all shaders kept its colour but not its mips: it is
	// prepared whole again.
	static Ptr<Material> loadMaterial(const char *path);
	// The material of that path, made but not queued; null for "".
	static Ptr<Material> createMaterial(const char *path);
	static Ptr<Material> findMaterial(const char *path);
	// The material of a runtime file by its GUID, loaded (and queued) the first time; null when no
	// material file has that GUID.
	static Ptr<Material> findMaterialByFileGUID(const OGUID &guid);
	// The same: the GUID of a material file (an asset's own, its source runtime's).
	static Ptr<Material> findMaterialByGUID(const OGUID &guid);
	// Materials made in code and found by name: the engine's pass materials ("Editor::extrude_post",
	// ...) and debug materials ("Orvanta::debug_lights"), registered when first asked for; null and
	// nothing logged for a name none has. Tests replace or remove one (remove gives back what it took).
	// The base materials of impostors ("Orvanta::grass_impostor_base",
	// "Orvanta::billboards_impostor_base") are files of the core data instead
	// ("core/materials/grass_impostor_base.mat", ...): the material of that file (as createMaterial
	// gives it, GUI thread only), or null when the data folder lacks it.
	static Ptr<Material> findManualMaterial(const char *name);
	// The file such a base material is read from, so that a tool can name it when it is missing;
	// "" for any other name.
	static String getManualMaterialFile(const char *name);
	static void addManualMaterial(const Ptr<Material> &material);
	static Ptr<Material> removeManualMaterial(const char *name);

	// Its file changed: it is prepared again (the old state stays drawn meanwhile), and its values
	// (Material::getState, ...) are read again when next asked for.
	static void reloadMaterial(const char *path);

	// Every material made so far, in the order they were made.
	static int getNumMaterials();
	static Ptr<Material> getMaterial(int index);

	// Materials queued, being prepared or prepared and not yet handed over.
	static int getNumPreparing();
	// The worker has work (queued or running).
	static bool isShadersCompiling();
	// Waits until the worker is idle, then hands the results over (events included).
	static void flushShadersCompiling();
	// Grows by one for every material handed over: a cheap test for "something was prepared".
	static uint64_t getPreparedGeneration();

	// Hands the finished preparations over and runs the events; looks for new project materials
	// while precompilation of all shaders is on. Run by the engine at the end of every frame.
	static void update();
	// Stops the worker (a running preparation ends first), forgets every material and the run; no
	// events. The engine calls it at shutdown.
	static void shutdown();
	// Tests hold the worker to see preparations in progress: a held worker starts none (the one it
	// runs ends), and flushShadersCompiling() hands over only what is done. Shutdown releases it.
	static void holdWorker(bool held);

	static Event<> &getEventCompileShadersBegin();
	// The material just prepared and how many of the run remain.
	static Event<const Ptr<Material> &, int> &getEventCompileShaders();
	static Event<> &getEventCompileShadersEnd();
};

} // namespace Orvanta
