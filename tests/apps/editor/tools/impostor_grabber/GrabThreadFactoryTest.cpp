#include "tools/impostor_grabber/model/GrabGBufferThread.h"
#include "tools/impostor_grabber/model/GrabThreadFactory.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{

TEST(GrabThreadFactory, OneGrabPerKind)
{
	struct Case
	{
		int kind;
		const char *grab;
		int mode; // G-buffer grabs only
	};
	const Case cases[] = {
		{0, "Impostors::GrabFinalThread", -1},
		{1, "Impostors::GrabLightingThread", -1},
		{2, "Impostors::GrabGBufferThread", 0},
		{3, "Impostors::GrabGBufferThread", 1},
		{4, "Impostors::GrabGBufferThread", 2},
		{5, "Impostors::GrabVegetationNormalThread", -1},
		{6, "Impostors::GrabGBufferThread", 3},
		{7, "Impostors::GrabGBufferThread", 4},
		{8, "Impostors::GrabGBufferThread", 5},
		{9, "Impostors::GrabGBufferThread", 6},
		{10, "Impostors::GrabGBufferThread", 7},
		{11, "Impostors::GrabVegetationTranslucenceThread", -1},
		{12, "Impostors::GrabGBufferThread", 8},
		{13, "Impostors::GrabOpacityThread", -1},
	};
	Impostors::MasterParams params;
	params.phi = 2;
	params.theta = 1;
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.kind);
		std::unique_ptr<Impostors::GrabThreadBase> grab(Impostors::create_grab_thread(c.kind, params));
		ASSERT_NE(grab, nullptr);
		EXPECT_STREQ(grab->metaObject()->className(), c.grab);
		EXPECT_EQ(grab->parent(), nullptr);
		if (auto *gbuffer = qobject_cast<Impostors::GrabGBufferThread *>(grab.get()))
			EXPECT_EQ(gbuffer->get_mode(), c.mode);
	}
	EXPECT_EQ(Impostors::create_grab_thread(14, params), nullptr);
	EXPECT_EQ(Impostors::create_grab_thread(-1, params), nullptr);
}

} // namespace
