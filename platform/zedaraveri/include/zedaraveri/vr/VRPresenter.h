#pragma once

#include <QObject>

class EditorLogic;

namespace vr
{

// The VR headset view. This build has no VR runtime, so isVRInitialized() is false and the editor
// never makes one; the calls stay so the material editor's pause hook can be wired the same way.
class VRPresenter : public QObject
{
	Q_OBJECT

public:
	explicit VRPresenter(EditorLogic *editorLogic);
	~VRPresenter() override;

	static bool isVRInitialized();

	void pauseRender();
	void startRender();
	bool isRenderPaused() const { return paused_; }

private:
	EditorLogic *editor_logic_;
	bool paused_ = false;
};

} // namespace vr
