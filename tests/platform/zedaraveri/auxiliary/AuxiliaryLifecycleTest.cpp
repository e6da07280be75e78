#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/NodeParametersResetter.h>
#include <zedaraveri/ReflectedType.h>
#include <zedaraveri/RuntimeClipboard.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/controls/ObjectMeshClusterControls.h>
#include <zedaraveri/controls/RenderControls.h>
#include <zedaraveri/controls/SplinesControls.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/curve_editor/Manager.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/NodeIconStorage.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct TraceCase
{
	std::function<std::shared_ptr<void>()> create;
	std::vector<std::string> created;
	std::vector<std::string> destroyed;
};

// The editor's shutdown-order test reads this record, so each service writes both ends of its life.
TEST(AuxiliaryLifecycle, ServicesRecordTheirCreationAndDestruction)
{
	const TraceCase cases[] = {
		{[] { return std::make_shared<OrvantaEditor::Selection>(); }, {"created OrvantaEditor::Selection"},
			{"destroyed OrvantaEditor::Selection"}},
		{[] { return std::make_shared<OrvantaEditor::Undo>(); },
			{"created UndoPrivate", "created OrvantaEditor::Undo"},
			{"destroyed UndoPrivate", "destroyed OrvantaEditor::Undo"}},
		{[] { return std::make_shared<WorldControls>(); }, {"created WorldControls"}, {"destroyed WorldControls"}},
		{[] { return std::make_shared<NodeControls>(nullptr); }, {"created NodeControls"}, {"destroyed NodeControls"}},
		{[] { return std::make_shared<RenderControls>(); }, {"created RenderControls"}, {"destroyed RenderControls"}},
		{[] { return std::make_shared<EditorShortcuts>(); }, {"created EditorShortcuts"}, {"destroyed EditorShortcuts"}},
		{[] { return std::make_shared<SplinesControls>(); }, {"created SplinesControls"}, {"destroyed SplinesControls"}},
		{[] { return std::make_shared<ObjectMeshClusterControls>(); }, {"created ObjectMeshClusterControls"},
			{"destroyed ObjectMeshClusterControls"}},
		{[] { return std::make_shared<NodeReferenceControls>(nullptr, nullptr, nullptr); },
			{"created NodeReferenceControls"}, {"destroyed NodeReferenceControls"}},
		{[] { return std::make_shared<nodes::NodeIconStorage>(); }, {"created nodes::NodeIconStorage"},
			{"destroyed nodes::NodeIconStorage"}},
		{[] { return std::make_shared<nodes::NodeIconProvider>(nullptr, nullptr); },
			{"created nodes::NodeIconProvider"}, {"destroyed nodes::NodeIconProvider"}},
		{[] { return std::make_shared<Creators>(nullptr); }, {"created Creators"}, {"destroyed Creators"}},
		{[] { return std::make_shared<CurveEditor::Manager>(nullptr); }, {"created CurveEditor::Manager"},
			{"destroyed CurveEditor::Manager"}},
		{[] { return std::make_shared<NodeParametersResetter>(); }, {"created NodeParametersResetter"},
			{"destroyed NodeParametersResetter"}},
		{[] { return std::make_shared<RuntimeClipboard>(); }, {"created RuntimeClipboard"},
			{"destroyed RuntimeClipboard"}},
		{[] { return std::make_shared<FrameThreadManager>(); }, {"created FrameThreadManager"},
			{"destroyed FrameThreadManager"}},
		{[] {
			 UnderCursorCache::create(nullptr);
			 return std::shared_ptr<void>(nullptr, [](void *) { UnderCursorCache::destroy(); });
		 },
			{"created UnderCursorCache"}, {"destroyed UnderCursorCache"}},
		{[] {
			 ReflectedType::init();
			 ReflectedType::init(); // once only
			 return std::shared_ptr<void>(nullptr, [](void *) {
				 ReflectedType::shutdown();
				 ReflectedType::shutdown();
			 });
		 },
			{"created ReflectedType"}, {"destroyed ReflectedType"}},
	};
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	for (const TraceCase &c : cases)
	{
		std::shared_ptr<void> object = c.create();
		EXPECT_EQ(takeTrace(), c.created);
		object.reset();
		EXPECT_EQ(takeTrace(), c.destroyed);
	}
	Orvanta::Trace::setEnabled(false);
}

TEST(AuxiliaryLifecycle, SingletonsAnswerFromCreationToDestruction)
{
	EXPECT_EQ(UnderCursorCache::instance(), nullptr);
	UnderCursorCache *cache = UnderCursorCache::create(nullptr);
	EXPECT_EQ(UnderCursorCache::instance(), cache);
	EXPECT_EQ(UnderCursorCache::create(nullptr), cache) << "a second create keeps the first";
	UnderCursorCache::destroy();
	EXPECT_EQ(UnderCursorCache::instance(), nullptr);
	UnderCursorCache::destroy(); // nothing left to destroy

	EXPECT_FALSE(ReflectedType::isInitialized());
	EXPECT_EQ(ReflectedType::getTypeID(QStringLiteral("ObjectMeshStatic")), -1);
	ReflectedType::init();
	EXPECT_EQ(ReflectedType::getTypeID(QStringLiteral("ObjectMeshStatic")), Orvanta::Node::OBJECT_MESH_STATIC);
	EXPECT_EQ(ReflectedType::getTypeName(Orvanta::Node::NODE_DUMMY), QStringLiteral("NodeDummy"));
	ReflectedType::shutdown();
	EXPECT_TRUE(ReflectedType::getTypeName(Orvanta::Node::NODE_DUMMY).isEmpty());
}

} // namespace
