# video, ffmpeg and gentrace stand in the language with nothing behind them; movie does nothing
# without graphics
> video
 *** nuthin' to see here!
> video open x
 *** nuthin' to see here!
> ffmpeg
Unavailable!
> FFmpeg -i x
Unavailable!
> gentrace
 *** This command is currently unavailable.
> movie new
> movie list
