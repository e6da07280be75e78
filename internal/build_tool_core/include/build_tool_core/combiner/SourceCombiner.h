#pragma once

#include <build_tool_core/combiner/CollisionChooser.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <memory>
#include <vector>

namespace build
{

// The one source the executor sees: every project source, then every user source, merged into one
// list where each target (compared without case) is written once. Identical files collapse,
// different project files keep the first, a user file never replaces a project file, and between
// two different user files the chooser decides.
class SourceCombiner : public FilesSource
{
public:
	SourceCombiner(std::vector<std::unique_ptr<FilesSource>> &&project_sources,
		std::vector<std::unique_ptr<FilesSource>> &&user_sources, CollisionChooser chooser);
	~SourceCombiner() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	const std::vector<std::unique_ptr<FilesSource>> &project_sources() const { return project_sources_; }
	const std::vector<std::unique_ptr<FilesSource>> &user_sources() const { return user_sources_; }

	// Whether two files hold the same bytes; any file that cannot be opened or read counts as
	// different.
	static bool same_file(const QString &first, const QString &second);

private:
	CollisionChoice ask(const QString &first, const QString &second, const QString &output,
		core::ProgressListener *listener) const;

	std::vector<std::unique_ptr<FilesSource>> project_sources_;
	std::vector<std::unique_ptr<FilesSource>> user_sources_;
	CollisionChooser chooser_;
	mutable bool unasked_collision_logged_ = false;
};

} // namespace build
