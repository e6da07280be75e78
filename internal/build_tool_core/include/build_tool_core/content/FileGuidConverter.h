#pragma once

#include <Orvanta/OGUID.h>

#include <QPair>
#include <QString>
#include <QVector>

namespace build
{

// Turns a reference to project content (a file path pair, an asset GUID or a runtime GUID) into its
// absolute path, virtual path and GUID through the engine's file system, then hands them to one of
// the handlers, which a subclass overrides; the base handlers do nothing. Meta paths are the file's
// paths with ".meta" appended. Any thread the engine's file system may be read from.
class FileGuidConverter
{
public:
	virtual ~FileGuidConverter();

	// A file by its paths: on_path_with_guid when the engine knows its GUID, else on_path_without_guid.
	virtual void convert_path(const QString &absolute, const QString &virtual_path);
	virtual void on_path_with_guid(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta);
	virtual void on_path_without_guid(const QString &absolute, const QString &virtual_path);

	// An asset or plain file: on_asset_with_meta when its ".meta" file exists, else on_asset_without_meta.
	virtual void convert_asset_guid(const Orvanta::OGUID &guid);
	virtual void on_asset_with_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta);
	virtual void on_asset_without_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid);

	// A runtime file, named inside the build from its last ".runtimes/" folder on; without one it is
	// skipped with a warning.
	virtual void convert_runtime_guid(const Orvanta::OGUID &guid);
	virtual void on_runtime_file(const QString &absolute, const QString &runtime_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &runtime_meta);

	// A file inside a mounted package goes by the package's paths, whatever its kind; otherwise as an
	// asset or as a runtime.
	void process_file(const Orvanta::OGUID &guid, bool as_asset);
	// process_file for each (GUID, as asset) in turn, the handlers called in the list's order; the
	// paths of a long list are looked up side by side first. The handlers and convert_path are
	// called as process_file calls them; an override of convert_asset_guid or
	// convert_runtime_guid is not.
	void process_files(const QVector<QPair<Orvanta::OGUID, bool>> &files);

private:
	struct Lookup;
	// The paths of a file and whether its sidecar exists; any thread.
	static Lookup look_up(const Orvanta::OGUID &guid, bool as_asset);
	// Whether the file lies in a mounted package; fills lookup with the package's paths when it does.
	static bool look_up_package(const Orvanta::OGUID &guid, Lookup *lookup);
	static Lookup look_up_asset(const Orvanta::OGUID &guid);
	static Lookup look_up_runtime(const Orvanta::OGUID &guid);
	void hand_on(const Lookup &lookup);
};

} // namespace build
