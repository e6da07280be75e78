#pragma once

#include <QMainWindow>

#include <memory>

struct AboutWindowForm;

namespace widgets
{
class BuildOnShow;
}

// The About box: logo, the running engine's version, the credits and the notice on outside software.
// Created hidden; a tool window. Its widgets are built when it first shows.
class AboutWindow : public QMainWindow
{
	Q_OBJECT

public:
	explicit AboutWindow(QWidget *parent);
	~AboutWindow() override;

	// The engine's version text as shown: its last eleven characters in parentheses and the internal
	// version number replaced by the released one.
	static QString versionText(const QString &engineText);

protected:
	bool event(QEvent *event) override;

private:
	void build();

	std::unique_ptr<AboutWindowForm> ui_;
	widgets::BuildOnShow *lazy_ = nullptr;
};
