#pragma once

#include <zedaraveri/as/FileSystemInterface.h>

#include <Orvanta/OGUID.h>

#include <memory>

namespace engine
{

// The bridge from the asset manager to the engine's file system: every asset file, generated
// runtime file and plain file it registers becomes known to Orvanta::FileSystem by its GUID (getGUID,
// getAbsolutePath, guidToPath, ...); a plain file's is the GUID of its path
// (Orvanta::FileSystem::getPlainFileGUID). It also answers which GUIDs are runtimes, which are primary
// and which asset a runtime belongs to. The engine learns each runtime's asset file path from it
// (Orvanta::FileSystem::setRuntimeAssetPath), since it cannot read a runtime's sidecar. Those answers are safe from any thread (a build asks them
// from its worker while the GUI thread registers).
class EngineFileSystem : public as::FileSystemInterface
{
public:
	EngineFileSystem();
	~EngineFileSystem() override;

	EngineFileSystem(const EngineFileSystem &) = delete;
	EngineFileSystem &operator=(const EngineFileSystem &) = delete;

	void addAsset(const as::Asset &asset) override;
	void addAssets(const QVector<as::Asset> &assets) override;
	void removeAsset(const as::Asset &asset) override;
	void addPlainFiles(const QString &root, const QStringList &relativePaths) override;
	void removePlainFiles(const QStringList &relativePaths) override;
	void clear() override;

	// A generated runtime file (not an asset's own file).
	bool isRuntime(const Orvanta::OGUID &guid) const;
	// The primary runtime of its asset.
	bool isPrimary(const Orvanta::OGUID &guid) const;
	// The asset a runtime belongs to; an asset's or a plain file's GUID gives itself; empty when unknown.
	Orvanta::OGUID getAssetGUID(const Orvanta::OGUID &guid) const;
	// GUIDs this bridge has registered with the engine.
	int registeredCount() const;

	// The editor's bridge, for code that is handed no presenter (build sources, their factories):
	// set by the editor's assets phase, cleared before the bridge goes. Null in a process without
	// one, where a runtime is known to nobody and a GUID is its own asset.
	static EngineFileSystem *instance();
	static void setInstance(EngineFileSystem *fileSystem);

private:
	struct State;
	std::unique_ptr<State> state_;
};

} // namespace engine
