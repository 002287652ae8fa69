"""The game's characters. Each function draws one head and shoulders on the standard canvas, back to front."""
