"""The garage's colours, shared by the garage's interface generators."""

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.66, 0.70, 0.78, 1]
CARD = [0.07, 0.08, 0.11, 0.86]
CARD_EDGE = [1, 1, 1, 0.08]
ACCENT = [0.98, 0.62, 0.10, 1]
GREEN = [0.22, 0.72, 0.38, 1]
GREY = [0.26, 0.28, 0.34, 1]
CASH = [0.46, 0.86, 0.42, 1]
DIAMOND = [0.40, 0.82, 1.0, 1]
GOLD = [1.0, 0.80, 0.25, 1]
DIM = [0.02, 0.02, 0.04, 0.72]
