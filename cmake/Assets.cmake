# Everything the game loads at run time is made here, into VEXTORA_ASSETS_DIR.

add_custom_target(assets ALL)
