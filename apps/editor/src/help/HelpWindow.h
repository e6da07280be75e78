#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class EditorSettings;
class QComboBox;
class QLabel;
class QPushButton;

namespace core { class Timer; }
namespace widgets { class BuildOnShow; }

// The start-up help window: picture buttons to the chat channel, the documentation, the videos and
// the forum, the "show at startup" choice, and the interface language with a notice that it needs a
// restart. Its widgets are built when it first shows.
class HelpWindow : public QWidget
{
	Q_OBJECT

public:
	// The language the editor started with is read here; the editor builds this window at start-up.
	HelpWindow(EditorSettings *settings, QWidget *parent);
	~HelpWindow() override;

	void setVisible(bool visible) override;

	// Only the first call acts: asks for the window to be opened when the option says so and it is
	// not visible yet.
	void showAtStartup();
	void setShowAtStartup(bool show);
	// How showAtStartup() opens the window (the window manager's request); shows it when unset.
	void setOpenRequest(std::function<void()> request);

	// The show-at-startup option of the editor settings; true when unset.
	static bool isShownAtStartup(EditorSettings *settings);

	// Whether the language refresh runs; only while the window is visible.
	bool isRefreshing() const { return refresh_timer_ != nullptr; }
	// The controls, built first.
	QComboBox *languageCombo() const;
	QLabel *restartNotice() const;

private:
	struct LinkButtonDescription
	{
		QSize size;
		QString normalImage;
		QString hoverImage;
		QString title;
		QString description;
		QString toolTip;
		std::function<void()> action;
	};

	void build();
	QPushButton *makeLinkButton(const LinkButtonDescription &description);
	void refreshLanguage();
	void chooseLanguage(int index);
	void moveToScreenCenter();

	EditorSettings *settings_ = nullptr;
	std::unique_ptr<core::Timer> refresh_timer_;
	QLabel *restart_notice_ = nullptr;
	QComboBox *language_combo_ = nullptr;
	bool centred_ = false;
	bool shown_at_startup_ = false;
	QString startup_language_;
	std::function<void()> open_request_;
	widgets::BuildOnShow *lazy_ = nullptr;
};
