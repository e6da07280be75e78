#pragma once

#include <QObject>

// Spline editing in the viewports: active from init() to shutdown().
class SplinesControls : public QObject
{
	Q_OBJECT

public:
	explicit SplinesControls(QObject *parent = nullptr);
	~SplinesControls() override;

	void init();
	void shutdown();
	bool isActive() const { return active_; }

private:
	bool active_ = false;
};
