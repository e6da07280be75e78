#pragma once

#include <Orvanta/Engine.h>

#include <QObject>

// Answers the engine's window-system questions for the editor. Focus changes are counted so that
// the frame logic that sends them can be checked.
class SystemProxyQt : public QObject, public Orvanta::CustomSystemProxy
{
	Q_OBJECT

public:
	explicit SystemProxyQt(QObject *parent);
	~SystemProxyQt() override;

	// Called once the engine has started with this proxy.
	void engineInitialized();
	bool isEngineInitialized() const { return engineInitialized_; }

	void focusLost() override;
	void focusGained() override;
	bool isFocus() const override;

	int focusLostCount() const { return focusLostCount_; }
	int focusGainedCount() const { return focusGainedCount_; }

signals:
	void engineReady();

private:
	bool engineInitialized_ = false;
	int focusLostCount_ = 0;
	int focusGainedCount_ = 0;
};
