# The effects and the music are synthesised from the notes in tools/synth/Score.cpp.

# One run writes every sound. The music comes last, so its file stands for them all.
set(last_sound ${VEXTORA_ASSETS_DIR}/Sounds/bgm.wav)
add_custom_command(
  OUTPUT ${last_sound}
  COMMAND vextora-synth ${VEXTORA_ASSETS_DIR}/Sounds
  DEPENDS vextora-synth
  COMMENT "Synthesising the sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${last_sound})
add_dependencies(assets sounds)
