#include "application/StartupPictures.h"

#include <zedaraveri/icons/PngIcon.h>

#include <gtest/gtest.h>

TEST(StartupPictures, EachReadAheadIsItsPictureAndIsTakenOnce)
{
	struct Row
	{
		const char *path;
		OrvantaEditor::PictureReadAhead &read_ahead;
	};
	const Row rows[] = {
		{":/images/splashscreen_editor.png", OrvantaEditor::splash_picture()},
		{":/images/editor_icon.png", OrvantaEditor::editor_icon()},
	};
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.path);
		const QImage picture = icons::readPicture(QString::fromLatin1(r.path), "png");
		ASSERT_FALSE(picture.isNull());

		// Started twice before it is taken: one read, the picture.
		r.read_ahead.start();
		r.read_ahead.start();
		EXPECT_EQ(r.read_ahead.take(), picture);
		// Taken: the next take reads the picture again rather than waiting on a spent read.
		EXPECT_EQ(r.read_ahead.take(), picture);
		// And a new start reads ahead once more.
		r.read_ahead.start();
		EXPECT_EQ(r.read_ahead.take(), picture);
	}
}
