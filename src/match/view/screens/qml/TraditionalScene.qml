import Ludo.Game

OfflineBoard {}
