using System;
using System.Runtime.InteropServices;

namespace Orvanta
{
	// The player's loop, run from a project's C# program: a build ships this assembly beside the
	// engine's wrapper library, which holds the loop behind a C entry point.
	public static class Player
	{
		// Found as libOrvantaWrapper_double_x64.so beside the program.
		private const string WrapperLibrary = "OrvantaWrapper_double_x64";

		[DllImport(WrapperLibrary, EntryPoint = "orvanta_player_run")]
		private static extern int RunNative(int argc,
			[MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPUTF8Str)] string?[] argv);

		// Runs the player with a program's arguments as Main receives them (without the program's
		// own name) until its window closes; the player's exit code.
		public static int Run(string[] args)
		{
			// C's argv: the program first, the arguments, then a null entry after the last one.
			var argv = new string?[args.Length + 2];
			argv[0] = Environment.ProcessPath ?? AppDomain.CurrentDomain.FriendlyName;
			Array.Copy(args, 0, argv, 1, args.Length);
			argv[args.Length + 1] = null;
			return RunNative(args.Length + 1, argv);
		}
	}
}
