#include <player/OrvantaPlayer.h>

int main(int argc, char **argv)
{
	return orvanta_player_run(argc, argv);
}
