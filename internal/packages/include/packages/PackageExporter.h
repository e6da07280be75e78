#pragma once

#include <build_tool_core/content/FileGuidConverter.h>

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <memory>

namespace core
{
class ProgressListener;
}

namespace pkg
{

class Package;

// Writes one package from an export selection: each asset (its file and meta file, with the used,
// parent and descendant lists of its dependency record) and each plain file of the project. Runs on
// the export job's thread; reports progress to the listener and stops when it says so. The package
// appears at its path only when complete: a failed or cancelled export leaves nothing there, and an
// existing package of that name stays as it was.
class PackageExporter : public build::FileGuidConverter
{
public:
	enum Mode : unsigned
	{
		// Skip (with a warning) an asset without a record or a plain file that cannot be read.
		MODE_SKIP = 0,
		// Fail at the first such asset or file.
		MODE_STRICT = 1,
	};

	PackageExporter(Orvanta::Vector<Orvanta::OGUID> assets, Orvanta::Vector<Orvanta::String> files,
		Orvanta::Vector<deps::FileDependencies> records, QString project_path, unsigned mode);
	~PackageExporter() override;

	// True when the package is complete at path.
	bool export_package(const QString &path, core::ProgressListener *listener);
	// Reads a file whole (an empty file is read, with a warning); false with a warning when it cannot be.
	static bool read_file_bytes(const QString &path, Orvanta::Vector<unsigned char> &bytes);

	void on_path_with_guid(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta) override;
	void on_path_without_guid(const QString &absolute, const QString &virtual_path) override;
	void on_asset_with_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta) override;
	void on_asset_without_meta(const QString &absolute, const QString &virtual_path,
		const Orvanta::OGUID &guid) override;
	void on_runtime_file(const QString &absolute, const QString &runtime_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &runtime_meta) override;

	// A file inside an engine package: warned about, never written.
	void convert_path(const QString &absolute, const QString &virtual_path) override;

private:
	class RemoveOnFailure;

	void export_asset_files(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta);
	// The export's records by asset id: the usable ones, a later record winning over an earlier one.
	Orvanta::HashMap<Orvanta::OGUID, const deps::FileDependencies *> build_record_map() const;
	// False when the export must stop (a write failed, or a file that strict mode cannot skip).
	bool export_plain_file(const QString &file, bool &stored);
	// The name of a plain file inside the package; empty when it lies outside the project.
	QString project_relative_path(const QString &file) const;

	QString project_path_;
	Orvanta::Vector<Orvanta::OGUID> assets_;
	Orvanta::Vector<Orvanta::String> files_;
	Orvanta::Vector<deps::FileDependencies> records_;
	std::unique_ptr<Package> package_;
	const deps::FileDependencies *current_record_ = nullptr;
	Orvanta::Vector<unsigned char> asset_bytes_;
	Orvanta::Vector<unsigned char> meta_bytes_;
	unsigned mode_ = MODE_SKIP;
	// Set by a failed archive write: the export fails.
	bool write_failed_ = false;
};

} // namespace pkg
