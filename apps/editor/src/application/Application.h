#pragma once

#include <QApplication>

#include <memory>

class EditorSettings;
class View;
class QTranslator;

namespace OrvantaEditor
{

class Presenter;

// The editor's QApplication. Construction does almost nothing: the real start-up runs on the
// first turn of the event loop, so the splash, the engine and the windows come up with a running
// event loop. In crash report mode it stops after the translators.
class Application : public QApplication
{
	Q_OBJECT

public:
	Application(int &argc, char **argv, bool crash_report_mode);
	~Application() override;
	Application(const Application &) = delete;
	Application &operator=(const Application &) = delete;

	static void message_handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

	EditorSettings *editor_settings() const { return editor_settings_.get(); }
	View *main_window() const { return main_window_.get(); }
	Presenter *presenter() const { return presenter_.get(); }

public slots:
	void onCloseRequest(bool *ok);
	void shutdown();

private:
	void init(int argc, char **argv);
	void setup_appearance();
	void setup_translators();
	void create_main_window();

	std::unique_ptr<EditorSettings> editor_settings_;
	std::unique_ptr<View> main_window_;
	std::unique_ptr<Presenter> presenter_;
	std::unique_ptr<QTranslator> editor_translator_;
	std::unique_ptr<QTranslator> qt_translator_;
	bool crash_report_mode_ = false;
};

} // namespace OrvantaEditor
