#pragma once

#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as_deps/ReferenceRewriter.h>
#include <zedaraveri/deps/FileScan.h>
#include <zedaraveri/deps/ProjectSnapshot.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <memory>

namespace as
{
class AssetStorageState;
class SafeFileBatch;
}

namespace as_deps
{

// Replaces references to some assets by references to another asset throughout a project, as the
// work of a tbb::ProgressiveJob. Rewrites the files the dependency walk reads (asset files and the
// plain files declared text; a generated runtime follows its asset's reimport) and the parameters
// kept in sidecars; the sidecars themselves are the asset manager's to write, so their new
// parameters come back in the result.
//
// Each file is read at most once: one whose scan from an earlier walk is still current and names
// none of the GUIDs is not read at all. Only files whose content changes are written, each one
// atomically, all of them with one flush. A cancel stops between files; what was written by then
// stays and is reported. A file that is read-only, gone or cannot be written is logged, left as it
// is and not reported.
class AssetReplaceWorker : public tbb::ProgressiveWorker
{
public:
	// One asset the replacement changed.
	struct ReplaceInfo
	{
		Orvanta::OGUID guid;
		// What the asset is reimported with: its import parameters with the references replaced
		// (empty: the importer's defaults).
		as::Collection importParameters;
		// The runtimes whose custom parameters named a replaced asset, with their new parameters.
		Orvanta::HashMap<Orvanta::OGUID, as::Collection> runtimeCustomParameters;
	};

	// Which reference becomes which when the assets or runtimes `guids` are replaced by the asset
	// `chosen` (an asset or runtime GUID): a reference names what the engine loads, so an asset GUID
	// becomes the chosen asset's GUID when the asset has a generated runtime of its own, else the
	// runtime the chosen asset is loaded as (its primary runtime, or its file); a runtime GUID
	// becomes the chosen asset's primary runtime (its file when it has none). An asset stands for
	// its generated runtimes too. The chosen asset and its runtimes are left out of the list; GUIDs
	// naming nothing are ignored. Empty when nothing is left to replace.
	static Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> replacementsFor(const as::AssetStorageState &state,
		const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::OGUID &chosen);

	// cache: the scans of an earlier walk (may be null); chosen: the replacement's asset, whose own
	// files are left as they are (they would come to name themselves).
	AssetReplaceWorker(deps::ProjectSnapshot project, std::shared_ptr<const deps::FileScanCache> cache,
		const Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> &replacements, const Orvanta::OGUID &chosen);
	~AssetReplaceWorker() override;

	// False when cancelled; the result then holds what was done before.
	bool runWork(core::ProgressListener *listener) override;

	Orvanta::Vector<ReplaceInfo> takeResult();

	// The last run's files read and written.
	int filesRead() const { return filesRead_; }
	int filesWritten() const { return filesWritten_; }

private:
	struct Item;
	enum class Outcome
	{
		UNCHANGED,
		WRITTEN,
		SKIPPED,
	};
	Outcome rewriteFile(const QString &path, as::SafeFileBatch &batch);
	bool needsReading(const QString &path) const;

	deps::ProjectSnapshot project_;
	std::shared_ptr<const deps::FileScanCache> cache_;
	ReferenceRewriter rewriter_;
	Orvanta::OGUID chosen_;
	Orvanta::Vector<ReplaceInfo> result_;
	int filesRead_ = 0;
	int filesWritten_ = 0;
};

} // namespace as_deps
