#include "build_tool/Presenter.h"

#include "build_tool/MetaTypes.h"
#include "build_tool/ui/Window.h"

#include <build_tool_core/BuildChoices.h>
#include <build_tool_core/OptionsFile.h>
#include <build_tool_core/OptionsLoad.h>
#include <build_tool_core/OptionsSaver.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>
#include <build_tool_core/pre_actions/EditorStopperActionFactory.h>

#include <zedaraveri/wm/WindowManager.h>

#include <Orvanta/Trace.h>

#include <QDebug>
#include <QDir>
#include <QWidget>

namespace build
{

namespace
{

// Stores each value the window signals into the options through their setter.
template <class... Args, class Setter>
void connect_option(Window *window, void (Window::*signal)(Args...), QObject *context, UserOptions *options,
	Setter setter)
{
	QObject::connect(window, signal, context, [options, setter](Args... value) { (options->*setter)(value...); });
}

bool contains_mode(const UserOptions &options, VRMode mode)
{
	return options.vrmodes.contains(mode);
}

} // namespace

Presenter::Presenter(QWidget *mainWindow, as::AssetManager *assetManager, bool csProject, QObject *parent)
	: Presenter(mainWindow, assetManager, csProject, parent, EngineInfo())
{
}

Presenter::Presenter(QWidget *mainWindow, as::AssetManager *assetManager, bool csProject, QObject *parent,
	const EngineInfo &engineInfo)
	: QObject(parent)
	, engine_info_(engineInfo)
	, cs_project_(csProject)
{
	setObjectName(QStringLiteral("build_presenter"));
	register_meta_types();
	reload_options();
	main_window_ = mainWindow;
	window_ = new Window(assetManager, engine_info_, default_asset_wildcards(), mainWindow);
	if (OrvantaEditor::WindowManager::instance())
		OrvantaEditor::WindowManager::add(window_, OrvantaEditor::WindowManager::ToolArea);
	push_options_to_window();
	wire_window();
	wire_visibility();
	add_pre_action_factory(std::make_shared<EditorStopperActionFactory>());
	Orvanta::Trace::record("created build::Presenter");
}

Presenter::~Presenter()
{
	cancel_build_and_wait();
	save_pending_options();
	delete saver_;
	saver_ = nullptr;
	if (window_)
	{
		QObject::disconnect(window_, nullptr, this, nullptr);
		if (OrvantaEditor::WindowManager::instance())
			OrvantaEditor::WindowManager::remove(window_);
		delete window_.data();
	}
	files_source_factories_.clear();
	pre_action_factories_.clear();
	pre_build_check_ = nullptr;
	Orvanta::Trace::record("destroyed build::Presenter");
}

Window *Presenter::window() const
{
	return window_;
}

void Presenter::reload_options()
{
	options_file_ = OptionsFile::path();
	LoadedOptions loaded = load_user_options(engine_info_, cs_project_, options_file_);
	options_ = std::move(loaded.options);
	project_info_ = std::move(loaded.project);
	sdk_usable_ = loaded.sdk_usable;
}

void Presenter::save_pending_options()
{
	if (!saver_)
		return;
	// A write that failed left the options clean: mark them again so the saver tries once more.
	if (last_write_failed_ && !options_->dirty)
		options_->makeDirty();
	saver_->flush();
}

void Presenter::on_options_saved(bool written)
{
	last_write_failed_ = !written;
	if (!written)
		qWarning().noquote() << QStringLiteral("[Build Tool] The build options could not be saved to %1; they are "
											   "saved again at the next change and when the editor closes.")
									.arg(options_file_);
}

void Presenter::set_pre_build_check(PreBuildCheck check)
{
	pre_build_check_ = std::move(check);
}

void Presenter::add_pre_action_factory(std::shared_ptr<PreActionFactoryInterface> factory)
{
	pre_action_factories_.append(std::move(factory));
}

void Presenter::add_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory)
{
	files_source_factories_.append(std::move(factory));
}

void Presenter::set_worker_factory(WorkerFactory factory)
{
	worker_factory_ = std::move(factory);
}

void Presenter::push_options_to_window()
{
	const UserOptions &o = *options_;
	Window *w = window_;
	w->setProjectName(o.name);
	w->setStartWorld(o.world);
	w->setBanner(o.banner);
	w->setAppIcon(o.icon);
	w->setOutputPath(QDir::toNativeSeparators(o.path));
	w->setPrecompileShaders(o.precompile);
	w->setFullscreenMode(o.fullscreen);
	w->setCopyRules(o.rules);
	w->setConfiguration(o.config);
	w->setPrecision(o.precision);
	w->setLauncher(o.launcher);
	w->setVROpen(contains_mode(o, VRMode::OpenVR));
	w->setVRVarjo(contains_mode(o, VRMode::Varjo));
	w->setVROpenXR(contains_mode(o, VRMode::OpenXR));
	w->setResolutions(o.resolutions, o.selected_res);
	w->setBinary(o.binary);
	w->setVideoDebug(o.vdebug);
	w->setReleaseFile(QDir::toNativeSeparators(o.main_release));
	w->setDevFile(QDir::toNativeSeparators(o.main_dev));
	w->setDebugFile(QDir::toNativeSeparators(o.main_debug));
	w->setArguments(o.args);
	w->setDeleteUnused(o.delete_unused);
	w->setAssetWildcards(o.wildcards);
	w->setPackEnabled(o.pack_enabled);
	w->setPackExcludeExtensions(o.exclude_extensions);
	w->setPackExcludeDirs(o.exclude_dirs);
	w->setPackExcludeFiles(o.exclude_files);
}

void Presenter::wire_window()
{
	Window *w = window_;
	UserOptions *o = options_.get();
	connect(w, &Window::startBuild, this, &Presenter::make_build);
	connect_option(w, &Window::projectNameChanged, this, o, &UserOptions::setProjectName);
	connect(w, &Window::outputPathChanged, this, &Presenter::set_output_path);
	connect_option(w, &Window::launcherChanged, this, o, &UserOptions::setLauncher);
	connect_option(w, &Window::configurationChanged, this, o, &UserOptions::setConfiguration);
	connect_option(w, &Window::precisionChanged, this, o, &UserOptions::setPrecision);
	connect(w, &Window::startWorldChanged, this, [this](const Orvanta::OGUID &guid) {
		options_->setStartWorld(guid);
		emit startWorldChanged(guid);
	});
	connect_option(w, &Window::precompileShadersChanged, this, o, &UserOptions::setPrecompileShaders);
	connect_option(w, &Window::copyRulesChanged, this, o, &UserOptions::setCopyRules);
	connect(w, &Window::bannerChanged, this, [this](const Orvanta::OGUID &guid) {
		options_->setBanner(guid);
		emit bannerChanged(guid);
	});
	connect(w, &Window::appIconChanged, this, [this](const Orvanta::OGUID &guid) {
		options_->setAppIcon(guid);
		emit appIconChanged(guid);
	});
	connect_option(w, &Window::fullscreenChanged, this, o, &UserOptions::setFullscreenMode);
	connect_option(w, &Window::videoDebugChanged, this, o, &UserOptions::setVideoDebug);
	connect_option(w, &Window::binaryChanged, this, o, &UserOptions::setBinary);
	connect(w, &Window::releaseFileChanged, this, &Presenter::set_release_main_path);
	connect(w, &Window::devFileChanged, this, &Presenter::set_dev_main_path);
	connect(w, &Window::debugFileChanged, this, &Presenter::set_debug_main_path);
	connect_option(w, &Window::argumentsChanged, this, o, &UserOptions::setArguments);
	connect_option(w, &Window::deleteUnusedChanged, this, o, &UserOptions::setDeleteUnused);
	connect_option(w, &Window::assetWildcardsChanged, this, o, &UserOptions::setAssetWildcards);
	connect_option(w, &Window::resolutionsChanged, this, o, &UserOptions::setResolutions);
	connect_option(w, &Window::resolutionIndexChanged, this, o, &UserOptions::setResolutionIndex);
	connect_option(w, &Window::packEnabledChanged, this, o, &UserOptions::setPackEnabled);
	connect_option(w, &Window::packExcludeExtensionsChanged, this, o, &UserOptions::setPackExcludeExtensions);
	connect_option(w, &Window::packExcludeDirsChanged, this, o, &UserOptions::setPackExcludeDirs);
	connect_option(w, &Window::packExcludeFilesChanged, this, o, &UserOptions::setPackExcludeFiles);
	connect(w, &Window::VROpenChanged, this, [this](bool checked) { toggle_vr_mode(VRMode::OpenVR, checked); });
	connect(w, &Window::VRVarjoChanged, this, [this](bool checked) { toggle_vr_mode(VRMode::Varjo, checked); });
	connect(w, &Window::VROpenXRChanged, this, [this](bool checked) { toggle_vr_mode(VRMode::OpenXR, checked); });
	connect(w, &Window::configurationChanged, this, &Presenter::apply_binary_rule);
	connect(w, &Window::configurationChanged, this, &Presenter::apply_precompile_rule);

	// The saver listens before the loaded options are brought in line with the rules, so a file
	// that breaks them is rewritten now rather than at exit (every later edit is saved as it comes).
	saver_ = new OptionsSaver(*options_, options_file_, this);
	connect(saver_, &OptionsSaver::saved, this, &Presenter::on_options_saved);
	if (options_->config == BuildConfiguration::Release)
		options_->setBinary(Binary::Release);
	else
		apply_binary_rule(options_->config);
	apply_precompile_rule(options_->config);
	saver_->flush();
}

void Presenter::apply_binary_rule(BuildConfiguration configuration)
{
	if (configuration == BuildConfiguration::Release)
	{
		// The Binary row is hidden for Release: the window keeps showing the user's last choice.
		options_->setBinary(Binary::Release);
		return;
	}
	if (options_->binary != Binary::Release)
		return;
	const Binary binary = sdk_usable_ ? Binary::Development : engine_info_.binary;
	options_->setBinary(binary);
	window_->setBinary(binary);
}

void Presenter::apply_precompile_rule(BuildConfiguration configuration)
{
	if (configuration != BuildConfiguration::Release)
		return;
	options_->setPrecompileShaders(true);
	window_->setPrecompileShaders(true);
}

void Presenter::toggle_vr_mode(VRMode mode, bool checked)
{
	QList<VRMode> modes = options_->vrmodes;
	if (checked == modes.contains(mode))
		return;
	if (checked)
		modes.append(mode);
	else
		modes.removeAll(mode);
	options_->setVRModes(modes);
}

void Presenter::wire_visibility()
{
	// The options hear each change first (wire_window connected them earlier), so the rows follow them.
	Window *w = window_;
	const bool cs = cs_project_;
	connect(w, &Window::launcherChanged, this, &Presenter::update_launcher_rows);
	connect(w, &Window::launcherChanged, this, &Presenter::update_binary_row);
	connect(w, &Window::configurationChanged, this, &Presenter::update_binary_row);
	connect(w, &Window::configurationChanged, this, &Presenter::update_configuration_rows);
	// A change of Binary alone leaves the application rows as they are.
	if (!cs)
		connect(w, &Window::configurationChanged, this, &Presenter::update_application_rows);

	if (cs)
	{
		w->setReleaseFileVisible(false);
		w->setDevFileVisible(false);
		w->setDebugFileVisible(false);
	}
	else
	{
		update_application_rows();
	}
	update_launcher_rows();
	update_binary_row();
	update_configuration_rows();
	// A Linux build never carries these modes (loading drops them), so their rows would do nothing.
	const bool linux_target = options_->os == System::Linux;
	w->setVRVarjoVisible(!linux_target);
	w->setVROpenXRVisible(!linux_target);
	w->setVROpenRefusal(vr_refusal(options_->os));
	// The window offers what validation accepts: the rest stays listed, disabled, saying why.
	for (const BuildConfiguration configuration : {BuildConfiguration::Release, BuildConfiguration::Development})
		w->setConfigurationRefusal(configuration, configuration_refusal(configuration, engine_info_, sdk_usable_));
	for (const Precision precision : {Precision::Double, Precision::Float})
		w->setPrecisionRefusal(
			precision, precision_refusal(precision, options_->os, engine_info_, project_info_.get(), sdk_usable_));
}

void Presenter::update_launcher_rows()
{
	const bool binary_file = options_->launcher == Launcher::BinaryFile;
	window_->setBannerVisible(binary_file);
	window_->setAppIconVisible(binary_file || cs_project_);
}

void Presenter::update_configuration_rows()
{
	const bool development = options_->config == BuildConfiguration::Development;
	window_->setVideoDebugVisible(development);
	window_->setPrecompileShadersVisible(development);
}

void Presenter::update_application_rows()
{
	const RequiredBinaries required = required_binaries(options_->config, options_->binary, sdk_usable_);
	window_->setReleaseFileVisible(required.release);
	window_->setDevFileVisible(required.development);
	window_->setDebugFileVisible(required.debug);
}

void Presenter::update_binary_row()
{
	window_->setBinaryVisible(
		options_->config == BuildConfiguration::Development && options_->launcher == Launcher::BinaryFile);
}

void Presenter::toggleUI()
{
	if (!window_)
		return;
	const bool shown = OrvantaEditor::WindowManager::instance() ? OrvantaEditor::WindowManager::isVisible(window_)
																: window_->isVisible();
	set_window_shown(!shown);
}

void Presenter::showUI()
{
	set_window_shown(true);
}

void Presenter::hideUI()
{
	set_window_shown(false);
}

void Presenter::set_window_shown(bool shown)
{
	if (!window_)
		return;
	// Without a window manager (a tool run on its own) the window shows as a window of its own.
	if (!OrvantaEditor::WindowManager::instance())
		window_->setVisible(shown);
	else if (shown)
		OrvantaEditor::WindowManager::show(window_);
	else
		OrvantaEditor::WindowManager::hide(window_);
}

void Presenter::set_output_path(const QString &path)
{
	store_path(&UserOptions::setOutputPath, &Window::setOutputPath, path);
}

void Presenter::set_release_main_path(const QString &path)
{
	store_path(&UserOptions::setReleaseFile, &Window::setReleaseFile, path);
}

void Presenter::set_dev_main_path(const QString &path)
{
	store_path(&UserOptions::setDevFile, &Window::setDevFile, path);
}

void Presenter::set_debug_main_path(const QString &path)
{
	store_path(&UserOptions::setDebugFile, &Window::setDebugFile, path);
}

void Presenter::store_path(void (UserOptions::*store)(const QString &), void (Window::*show)(const QString &),
	const QString &path)
{
	// The options keep the path as given; only the field shows the system's separators.
	(options_.get()->*store)(path);
	if (window_)
		(window_.data()->*show)(QDir::toNativeSeparators(path));
}

} // namespace build
