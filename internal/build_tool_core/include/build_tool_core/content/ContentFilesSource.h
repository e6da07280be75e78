#pragma once

#include <build_tool_core/content/ContentFileGuids.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace deps
{
class DependenciesWalker;
}

namespace build
{

class AssetPathExaminer;
class ContentFiles;

// The project's content in a build: every file the content scan finds, the start world, banner and
// icon, the project's boot configuration rewritten for the built game (its title and icon, no
// editor script or cache) and "guids.db", which tells the game each GUID's file.
class ContentFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(ContentFilesSource)

public:
	ContentFilesSource(std::unique_ptr<deps::DependenciesWalker> walker, const QString &target_prefix,
		std::shared_ptr<const AssetPathExaminer> examiner, const Orvanta::Vector<Orvanta::OGUID> &startup_guids,
		const QString &window_title, const QString &window_icon_path,
		const Orvanta::Vector<Orvanta::String> &content_exclusions, const Orvanta::String &boot_config);
	~ContentFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	std::unique_ptr<deps::DependenciesWalker> walker;
	// The content folder inside the build ("data/").
	QString target_prefix;
	std::shared_ptr<const AssetPathExaminer> examiner;
	// Start world, banner and icon, each only when set and resolvable.
	Orvanta::Vector<Orvanta::OGUID> startup_guids;
	QString window_title;
	// Data-relative; empty for none.
	QString window_icon_path;
	// Data-relative files the build leaves out.
	Orvanta::Vector<Orvanta::String> content_exclusions;
	// The project's boot configuration, data-relative ("configs/default.boot").
	Orvanta::String boot_config;

private:
	// Adds the rewritten boot configuration and takes the original out of the scan. False when the
	// project's could not be read, the copy could not be written, or the editor is closing.
	bool add_boot_config(Orvanta::Vector<ContentFileGuids::Entry> &scan, PostOperationQueue *queue, FileList &out);
	// Adds "guids.db" when there is anything to put in it.
	bool add_guid_database(const ContentFiles &content, PostOperationQueue *queue, FileList &out);

	Orvanta::Vector<Orvanta::String> exclusions_;
};

} // namespace build
