#pragma once

#include <QMainWindow>

// The editor's one top-level window. Whoever owns the application decides whether it may close.
class View : public QMainWindow
{
	Q_OBJECT

public:
	explicit View(QWidget *parent = nullptr);

signals:
	// Emitted for every close attempt; a receiver clears *ok to keep the window open.
	void closeRequest(bool *ok);

protected:
	void closeEvent(QCloseEvent *event) override;
};
