#pragma once

#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/deps/FileScan.h>
#include <zedaraveri/deps/GuidResolver.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

namespace deps
{

// Turns the scan of one file into its record: the file's identity by kind, and every referenced
// GUID sorted into used (it names a file) or lost (it names nothing).
class RecordBuilder
{
public:
	explicit RecordBuilder(const GuidResolver &resolver) : resolver_(resolver) {}

	// An asset's own file.
	FileDependencies assetFile(const Orvanta::OGUID &asset, const Orvanta::Vector<Orvanta::OGUID> &generatedRuntimes,
		const FileScan &scan) const;
	// A generated runtime file of an asset.
	FileDependencies runtimeFile(const Orvanta::OGUID &asset, const Orvanta::OGUID &runtime, const FileScan &scan) const;
	// A plain file declared text; relativePath is below the data folder.
	FileDependencies textFile(const Orvanta::OGUID &guid, const QString &relativePath, const FileScan &scan) const;

private:
	void addReferences(const FileScan &scan, FileDependencies *record) const;
	void addNodes(const FileScan &scan, FileDependencies *record) const;

	const GuidResolver &resolver_;
};

} // namespace deps
