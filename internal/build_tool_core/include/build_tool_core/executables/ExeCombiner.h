#pragma once

#include <build_tool_core/pipeline/ExeProviderSource.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QString>

#include <memory>

namespace build
{

class BinaryLauncherFilesSource;
class ScriptLauncherFilesSource;

// The application of each required flavour behind its launcher, reported as one step: it runs the
// providers (debug, development, release), then hands their executables and the application's icon
// to the launcher program or to the scripts.
class ExeCombiner : public FilesSource
{
public:
	// temp_dir receives the .ico file made of icon_image (empty: no icon).
	ExeCombiner(std::unique_ptr<BinaryLauncherFilesSource> binary_launcher, const QString &temp_dir, const QString &icon_image);
	// Any script may be empty; each one starts the executable of the provider of its flavour.
	ExeCombiner(std::unique_ptr<ScriptLauncherFilesSource> release_script,
		std::unique_ptr<ScriptLauncherFilesSource> development_script,
		std::unique_ptr<ScriptLauncherFilesSource> debug_script, const QString &temp_dir, const QString &icon_image);
	~ExeCombiner() override;

	// Each replaces (and destroys) the provider it had; null leaves the flavour out.
	void set_release_provider(std::unique_ptr<ExeProviderSource> provider);
	void set_development_provider(std::unique_ptr<ExeProviderSource> provider);
	void set_debug_provider(std::unique_ptr<ExeProviderSource> provider);

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	const ExeProviderSource *release_provider() const { return release_provider_.get(); }
	const ExeProviderSource *development_provider() const { return development_provider_.get(); }
	const ExeProviderSource *debug_provider() const { return debug_provider_.get(); }
	const ScriptLauncherFilesSource *release_script() const { return release_script_.get(); }
	const ScriptLauncherFilesSource *development_script() const { return development_script_.get(); }
	const ScriptLauncherFilesSource *debug_script() const { return debug_script_.get(); }
	const BinaryLauncherFilesSource *binary_launcher() const { return binary_launcher_.get(); }
	const QString &temp_dir() const { return temp_dir_; }
	const QString &icon_image() const { return icon_image_; }

private:
	struct Executables
	{
		QString debug;
		QString development;
		QString release;
	};
	bool run_launchers(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out,
		const Executables &executables, const QString &icon_file);

	std::unique_ptr<ExeProviderSource> release_provider_;
	std::unique_ptr<ExeProviderSource> development_provider_;
	std::unique_ptr<ExeProviderSource> debug_provider_;
	std::unique_ptr<ScriptLauncherFilesSource> release_script_;
	std::unique_ptr<ScriptLauncherFilesSource> development_script_;
	std::unique_ptr<ScriptLauncherFilesSource> debug_script_;
	std::unique_ptr<BinaryLauncherFilesSource> binary_launcher_;
	QString temp_dir_;
	QString icon_image_;
};

} // namespace build
