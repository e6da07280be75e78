#pragma once

#include <QObject>

#include <functional>

class EditorSettings;

// Follows the engine's forced precompilation of every material: started() at its begin, finished()
// at its end. While busy it holds one background-update claim of the engine loop, so the work goes
// on when the editor is in the background. Also keeps the engine's precompilation flag equal to the
// forced-precompilation option of the editor settings.
class PrecompileAllShadersWatcher : public QObject
{
	Q_OBJECT

public:
	PrecompileAllShadersWatcher(EditorSettings *settings, QObject *parent);
	// A watcher destroyed while busy gives its claim back.
	~PrecompileAllShadersWatcher() override;

	// Where the engine's flag is read and written; Orvanta::Materials unless replaced.
	void setEngineFlag(std::function<bool()> get, std::function<void(bool)> set);

	bool isActive() const { return active_; }
	void setActive(bool active);
	// Sets the engine's flag to the option, only when they differ.
	void syncPrecompileAllShaders();

signals:
	void started();
	void finished();

private:
	EditorSettings *settings_;
	std::function<bool()> get_engine_flag_;
	std::function<void(bool)> set_engine_flag_;
	bool active_ = false;
};
