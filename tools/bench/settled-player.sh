# Sourced by the benchmark scripts: a player past the first run, the tutorial and the offers, at a level where every
# mode is open, as the driver's commands; and settings with only the banner, so that no advert covers the buttons.
settled_player=('["set","FirstTime",1]' '["set","HasShowTheme",1]' '["set","Date","2999/01/01 00:00:00"]'
  '["set","Tutorial Step",-1]' '["set","EnglishLevel",46]' '["set","EnglishPlayingLevel",46]'
  '["set","AlreadyRate",1]' '["set","HasShowAdPanel",1]')
banner_only='{"local": {"adverts": {"formats": ["banner"]}}}'
