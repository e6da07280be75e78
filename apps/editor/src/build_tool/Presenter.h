#pragma once

#include <build_tool_core/UserOptions.h>

#include <Orvanta/OGUID.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMainWindow;
class QWidget;

namespace as { class AssetManager; }

namespace build
{

class PreActionFactoryInterface;
class FilesSourceFactoryInterface;

// The build tool as the editor sees it. Until the tool itself exists, its window only says so and a
// build ends at once, unsuccessfully.
class Presenter : public QObject
{
	Q_OBJECT

public:
	// Answers whether a build may start; on false, a non-empty title and text are shown as a warning.
	using PreBuildCheck = std::function<bool(const UserOptions &options, QString &title, QString &text)>;

	// Creates the build window, hidden. The window manager does not take it here: the editor
	// registers window() until the tool registers itself.
	Presenter(QMainWindow *mainWindow, as::AssetManager *assetManager, bool csManagerInitialised, QObject *parent);
	// Deletes the window.
	~Presenter() override;

	void set_pre_build_check(PreBuildCheck check);
	// The lists keep their order: the build runs pre-actions and reads file sources in it.
	void add_pre_action_factory(std::shared_ptr<PreActionFactoryInterface> factory);
	void add_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory);
	const std::vector<std::shared_ptr<PreActionFactoryInterface>> &preActionFactories() const { return pre_actions_; }
	const std::vector<std::shared_ptr<FilesSourceFactoryInterface>> &filesSourceFactories() const { return files_sources_; }

	const UserOptions &options() const { return options_; }
	// Takes the user's new choices; each changed GUID is announced by its signal.
	void set_options(const UserOptions &options);
	// The build window; null once it was destroyed.
	QWidget *window() const { return window_; }

public slots:
	// Shows the build window when hidden, hides it otherwise.
	void toggleUI();
	// Runs the pre-build check; a build allowed by it ends with buildFinished(false), as there is
	// no build tool yet.
	void make_build();

signals:
	void buildFinished(bool success);
	void startWorldChanged(const Orvanta::OGUID &guid);
	void bannerChanged(const Orvanta::OGUID &guid);
	void appIconChanged(const Orvanta::OGUID &guid);

private:
	QMainWindow *main_window_ = nullptr;
	QPointer<QWidget> window_;
	PreBuildCheck pre_build_check_;
	std::vector<std::shared_ptr<PreActionFactoryInterface>> pre_actions_;
	std::vector<std::shared_ptr<FilesSourceFactoryInterface>> files_sources_;
	UserOptions options_;
};

} // namespace build
