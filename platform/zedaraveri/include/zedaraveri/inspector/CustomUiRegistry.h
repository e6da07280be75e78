#pragma once

#include <QObject>

class EditorLogic;
class SplinesControls;
class ViewportManager;

namespace nodes { class NodeIconProvider; }

// Where tools register custom parameter views for node types. Holds the services those views are
// made with; nothing registers yet.
class CustomUiRegistry : public QObject
{
	Q_OBJECT

public:
	explicit CustomUiRegistry(QObject *parent = nullptr);
	~CustomUiRegistry() override;

	void initFactory(EditorLogic *editorLogic, SplinesControls *splinesControls, ViewportManager *viewportManager,
		nodes::NodeIconProvider *iconProvider);
	bool isInitialized() const { return editor_logic_ != nullptr; }

	EditorLogic *editorLogic() const { return editor_logic_; }
	SplinesControls *splinesControls() const { return splines_controls_; }
	ViewportManager *viewportManager() const { return viewport_manager_; }
	nodes::NodeIconProvider *iconProvider() const { return icon_provider_; }

private:
	EditorLogic *editor_logic_ = nullptr;
	SplinesControls *splines_controls_ = nullptr;
	ViewportManager *viewport_manager_ = nullptr;
	nodes::NodeIconProvider *icon_provider_ = nullptr;
};
