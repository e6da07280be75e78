#include "splash/SplashPicture.h"

#include "application/PictureReader.h"

#include <gtest/gtest.h>

TEST(SplashPicture, TheReadAheadIsThePictureAndIsTakenOnce)
{
	const QImage picture = OrvantaEditor::read_picture(QStringLiteral(":/images/splashscreen_editor.png"), "png");
	ASSERT_FALSE(picture.isNull());

	// Started twice before it is taken: one read, the picture.
	OrvantaEditor::start_reading_splash_picture();
	OrvantaEditor::start_reading_splash_picture();
	EXPECT_EQ(OrvantaEditor::take_splash_picture(), picture);
	// Taken: the next take reads the picture again rather than waiting on a spent read.
	EXPECT_EQ(OrvantaEditor::take_splash_picture(), picture);
	// And a new start reads ahead once more.
	OrvantaEditor::start_reading_splash_picture();
	EXPECT_EQ(OrvantaEditor::take_splash_picture(), picture);
}
