# Orvanta boot configuration
materials_loading_mode=0
sound_app=auto
video_app=auto
video_fullscreen=0
video_height=900
video_width=1600
world=
